#pragma once
// One row of a window's control table: name, kind, rectangle in twips, design
// caption or text, and the frame or picture box that holds it (empty = the window).
#include <QString>

enum class ControlKind {
    TextBox,
    MultiLineTextBox,
    ComboBox,   // editable drop-down combo
    ComboList,  // drop-down list, not editable
    Label,
    CommandButton,
    CheckBox,
    Frame,
    PictureBox,
    Image,
    UpDown,
    FlexGrid,
    DatePicker, // date box with a drop-down calendar
};

struct ControlSpec {
    QString name;
    ControlKind kind = ControlKind::TextBox;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    QString caption;
    QString parent;
};
