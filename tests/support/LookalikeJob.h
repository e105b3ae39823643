#pragma once
// A job that looks like a print's own: made by the same user on the same
// queue with the very title of the newest job there, held until someone
// releases it, as someone who read that title off the queue could make it
// right after the print's hand-over.
#include <QString>

// Makes such a job on `queue` of the scheduler listening on `server` (a
// socket's path), over a connection of its own: it may run on any thread,
// also while that thread's default print server is another (a relay in
// front of the same scheduler). The new job's id, or -1 with `error` set.
int HoldJobLikeTheNewest(const QString& server, const QString& queue, QString& error);
