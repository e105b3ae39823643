#pragma once
// Makes one control from a row of a control table: the right control class,
// named, placed in twips, with its design caption or text.
#include "platform/forms/ControlRow.h"

class QWidget;

QWidget* CreateControl(const ControlSpec& spec, QWidget* parent);
