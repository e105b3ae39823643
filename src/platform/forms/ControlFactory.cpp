/*
 * Builds one control widget from a ControlSpec. The kind picks the class, Place gives the control
 * its name and twips rectangle, and the kinds that carry a design caption or text get it set
 * afterwards. Each control is made with the parent widget passed in and is handed back as a plain
 * QWidget.
 */
#include "platform/forms/ControlFactory.h"

#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/forms/VbUpDown.h"

namespace {

// Kept as a template so that each case keeps its own control type for the caption or text call
// that follows.
template <class T>
T* Place(T* control, const ControlSpec& spec)
{
    control->setObjectName(spec.name);
    control->setTwipsGeometry(spec.left, spec.top, spec.width, spec.height);
    return control;
}

} // namespace

QWidget* CreateControl(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::TextBox:
    case ControlKind::MultiLineTextBox: {
        // The flag passed is true only for MultiLineTextBox, so one class serves both text box
        // kinds.
        auto* box = Place(new VbTextBox(parent, spec.kind == ControlKind::MultiLineTextBox), spec);
        box->setText(spec.caption);
        return box;
    }
    case ControlKind::ComboBox:
    case ControlKind::ComboList: {
        // Here the flag is true for ComboBox, the editable kind, and false for ComboList.
        auto* combo = Place(new VbComboBox(parent, spec.kind == ControlKind::ComboBox), spec);
        combo->setText(spec.caption);
        return combo;
    }
    case ControlKind::Label: {
        auto* label = Place(new VbLabel(parent), spec);
        label->setCaption(spec.caption);
        return label;
    }
    case ControlKind::CommandButton: {
        auto* button = Place(new VbCommandButton(parent), spec);
        button->setCaption(spec.caption);
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = Place(new VbCheckBox(parent), spec);
        box->setCaption(spec.caption);
        return box;
    }
    case ControlKind::Frame: {
        auto* frame = Place(new VbFrame(parent), spec);
        frame->setCaption(spec.caption);
        return frame;
    }
    // These kinds take no caption or text from the row.
    case ControlKind::PictureBox:
        return Place(new VbPictureBox(parent), spec);
    case ControlKind::Image:
        return Place(new VbImage(parent), spec);
    case ControlKind::UpDown:
        return Place(new VbUpDown(parent), spec);
    case ControlKind::FlexGrid:
        return Place(new VbFlexGrid(parent), spec);
    case ControlKind::DatePicker:
        return Place(new VbDatePicker(parent), spec);
    }
    // Only a kind value outside the listed enumerators reaches this line.
    return nullptr;
}
