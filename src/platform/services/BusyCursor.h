#pragma once
// The busy cursor while the window's thread works on something that takes a
// while (a backup's copy, a print waiting for the print server). It is shown
// at once: the window system is told before the work begins, since the
// thread answers no event until the work is done. Put back when the object
// goes, or earlier by release(): before any message box, which waits for the
// operator and must show the normal cursor.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Puts the cursor back now; nothing more happens when the object goes.
    void release();

private:
    bool shown_ = true;
};
