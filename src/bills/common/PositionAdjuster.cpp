// The position adjuster: finding its controls, the position list, field and
// whole-offset selection, guide lines, locking and closing. The editors'
// change handling is in PositionAdjusterEdits.cpp.
#include "bills/common/PositionAdjuster.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/common/TemplateEngine.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/forms/VbUpDown.h"

// Looks every control up by name on the host form once and keeps the pointers. It then wires the
// editors: typing in a box stores the offset, and turning a spinner copies its value into the box.
PositionAdjuster::PositionAdjuster(const AdjusterConfig& config, Host host)
    : config_(config), host_(std::move(host))
{
    VbForm& form = *host_.form;
    picture_ = form.control<VbPictureBox>(config_.pictureName);
    positionList_ = form.control<VbComboBox>(QStringLiteral("Cmb_Position"));
    panel_ = form.control<VbFrame>(QStringLiteral("Frame_loc"));
    topLabel_ = form.control<VbLabel>(QStringLiteral("Lbl_up"));
    leftLabel_ = form.control<VbLabel>(QStringLiteral("Lbl_left"));
    wholeLeftLabel_ = form.control<VbLabel>(QStringLiteral("Label6"));
    top_ = form.control<VbTextBox>(QStringLiteral("Txt_up"));
    topSpinner_ = form.control<VbUpDown>(QStringLiteral("UpDown_up"));
    left_ = form.control<VbTextBox>(QStringLiteral("Txt_Left"));
    leftSpinner_ = form.control<VbUpDown>(QStringLiteral("UpDown_Left"));
    between_ = {form.control<VbLabel>(QStringLiteral("Lbl_DownMoney")),
                form.control<VbTextBox>(QStringLiteral("Txt_Between")),
                form.control<VbUpDown>(QStringLiteral("UpDown_Between"))};
    perLine_ = {form.control<VbLabel>(QStringLiteral("Lbl_Zs")), form.control<VbTextBox>(QStringLiteral("Txt_Zs")),
                form.control<VbUpDown>(QStringLiteral("UpDown_Zs"))};
    wholeTop_ = form.control<VbTextBox>(QStringLiteral("Txt_WUp"));
    wholeTopSpinner_ = form.control<VbUpDown>(QStringLiteral("UpDown_WUp"));
    wholeLeft_ = form.control<VbTextBox>(QStringLiteral("Txt_WLeft"));
    wholeLeftSpinner_ = form.control<VbUpDown>(QStringLiteral("UpDown_WLeft"));

    // The list is filled only when it is empty, so a form that already holds items keeps them and
    // no item appears twice.
    if (positionList_->listCount() == 0) {
        for (const QString& item : config_.positionItems())
            positionList_->addItem(item);
    }
    connect(positionList_, &VbComboBox::Click, this, &PositionAdjuster::Cmb_Position_Click);

    // All six editors get the same set-up. The spinner range comes from that editor's rule with a
    // step of 1, and each lambda captures the editor value so the shared handlers know which
    // editor changed.
    for (AdjusterEditor editor : {AdjusterEditor::Top, AdjusterEditor::Left, AdjusterEditor::Between,
                                  AdjusterEditor::PerLine, AdjusterEditor::WholeTop, AdjusterEditor::WholeLeft}) {
        const AdjusterEditorRule& r = rule(editor);
        VbUpDown* spin = spinner(editor);
        spin->setRange(r.spinnerMin, r.spinnerMax);
        spin->setIncrement(1);
        connect(editorBox(editor), &VbTextBox::Change, this, [this, editor] { StoreOffsetEdit(editor); });
        connect(spin, &VbUpDown::Change, this, [this, editor] { SyncSpinnerToEditor(editor); });
    }
}

// The current field is held by the host, not by the adjuster, so other code on the form sees the
// same selection.
QString PositionAdjuster::CurrentField() const
{
    return host_.currentField();
}

// Maps each editor to its text box; Between and PerLine use the boxes of their extra rows. Returns
// nullptr only for a value outside the enum.
VbTextBox* PositionAdjuster::editorBox(AdjusterEditor editor) const
{
    switch (editor) {
    case AdjusterEditor::Top: return top_;
    case AdjusterEditor::Left: return left_;
    case AdjusterEditor::Between: return between_.box;
    case AdjusterEditor::PerLine: return perLine_.box;
    case AdjusterEditor::WholeTop: return wholeTop_;
    case AdjusterEditor::WholeLeft: return wholeLeft_;
    }
    return nullptr;
}

VbUpDown* PositionAdjuster::spinner(AdjusterEditor editor) const
{
    switch (editor) {
    case AdjusterEditor::Top: return topSpinner_;
    case AdjusterEditor::Left: return leftSpinner_;
    case AdjusterEditor::Between: return between_.spinner;
    case AdjusterEditor::PerLine: return perLine_.spinner;
    case AdjusterEditor::WholeTop: return wholeTopSpinner_;
    case AdjusterEditor::WholeLeft: return wholeLeftSpinner_;
    }
    return nullptr;
}

// Preview controls are found by object name among the picture's descendants; returns nullptr when
// none has that name.
QWidget* PositionAdjuster::previewControl(const QString& name) const
{
    return picture_->findChild<QWidget*>(name);
}

// ------------------------------------------------------------ the list and clicks

void PositionAdjuster::Cmb_Position_Click()
{
    // The item text is compared with the lock item and the whole-offset item before the field
    // items. A field whose item text equals one of those can therefore never be selected from the
    // list. Text that matches nothing does nothing.
    const QString item = positionList_->text();
    if (item == config_.lockItem) {
        LockAdjuster();
    } else if (item == config_.wholeOffsetItem) {
        SelectWholeOffset(SelectionRoute::PositionList);
    } else if (const AdjusterField* field = config_.fieldByItem(item)) {
        SelectFieldForAdjust(*field, SelectionRoute::PositionList);
    }
}

void PositionAdjuster::PreviewControl_Click(const QString& control)
{
    // Clicks on controls that anchor no field are ignored.
    const AdjusterField* field = config_.fieldByAnchor(control);
    if (!field)
        return;
    // A field either selects on a single click, or closes the adjuster on a single click and
    // selects on a double click. The double-click handler below keeps the same split, so a
    // selectedByClick field ignores double clicks.
    if (field->selectedByClick)
        SelectFieldForAdjust(*field, SelectionRoute::PreviewControl);
    else
        CloseAdjuster();
}

void PositionAdjuster::PreviewControl_DblClick(const QString& control)
{
    const AdjusterField* field = config_.fieldByAnchor(control);
    if (field && !field->selectedByClick)
        SelectFieldForAdjust(*field, SelectionRoute::PreviewControl);
}

// A single click on the picture itself closes the whole-offset editors and clears the form's
// lines; a double click opens them again.
void PositionAdjuster::Picture_Click()
{
    CloseWholeOffset();
}

void PositionAdjuster::Picture_DblClick()
{
    SelectWholeOffset(SelectionRoute::PreviewControl);
}

// ------------------------------------------------------------------ selections

void PositionAdjuster::setExtraRowVisible(const ExtraRow& row, bool visible)
{
    row.label->setVisible(visible);
    row.box->setVisible(visible);
    row.spinner->setVisible(visible);
}

// Keep leaves the row exactly as the previous selection left it, caption and visibility included;
// only Show rewrites the caption.
void PositionAdjuster::applyExtra(const ExtraRow& row, const AdjusterExtraEditor& extra, ExtraEditorMode mode)
{
    if (mode == ExtraEditorMode::Show) {
        row.label->setCaption(extra.caption);
        setExtraRowVisible(row, true);
    } else if (mode == ExtraEditorMode::Hide) {
        setExtraRowVisible(row, false);
    }
}

namespace {

ExtraEditorMode ModeOnRoute(const AdjusterExtraEditor& extra, SelectionRoute route)
{
    // Extras marked previewControlOnly are neither shown nor hidden when the field is picked from
    // the list, so the row keeps its state from the last selection.
    if (extra.previewControlOnly && route == SelectionRoute::PositionList)
        return ExtraEditorMode::Keep;
    return extra.mode;
}

} // namespace

void PositionAdjuster::SelectFieldForAdjust(const AdjusterField& field, SelectionRoute route)
{
    // The old guide lines are cleared first, so only the new field's lines remain on the picture.
    picture_->clearLines();
    host_.setCurrentField(field.key);
    top_->setEnabled(true);
    topSpinner_->setEnabled(true);
    left_->setEnabled(true);
    leftSpinner_->setEnabled(true);
    panel_->setCaption(field.caption);
    // Modes are resolved once and reused below, so the rows that are shown and the boxes that are
    // filled agree.
    const ExtraEditorMode betweenMode = ModeOnRoute(field.between, route);
    const ExtraEditorMode perLineMode = ModeOnRoute(field.perLine, route);
    applyExtra(between_, field.between, betweenMode);
    applyExtra(perLine_, field.perLine, perLineMode);

    // Everything from here on needs the template in use.
    const std::optional<GuideSide> side = TemplateSide();
    // Without a current template the editors are enabled and the panel captioned, but the boxes
    // stay unfilled and no guide lines are drawn.
    if (!side)
        return;
    setSideCaptions(*side);
    GuideLines(field, *side);
    fill(AdjusterEditor::Top, field.topColumn);
    fill(AdjusterEditor::Left, field.leftColumn);
    // Hidden or kept rows are not refilled, so a Keep row still shows whatever value it held
    // before.
    if (betweenMode == ExtraEditorMode::Show)
        fill(AdjusterEditor::Between, field.between.column);
    if (perLineMode == ExtraEditorMode::Show)
        fill(AdjusterEditor::PerLine, field.perLine.column);
}

std::optional<GuideSide> PositionAdjuster::TemplateSide() const
{
    if (!host_.templates->HasCurrent())
        return std::nullopt;
    const std::optional<QVariant> stored = host_.templates->Value(host_.templates->kind().printerTypeColumn);
    // A missing or NULL printer type becomes an empty string, which the side rule then judges like
    // any other type name.
    const QString type = stored && !stored->isNull() ? stored->toString() : QString();
    // Every type the rule does not count from the left falls to Right.
    return config_.side.countsFromLeft(type) ? GuideSide::Left : GuideSide::Right;
}

void PositionAdjuster::setSideCaptions(GuideSide side)
{
    const bool onLeft = side == GuideSide::Left;
    topLabel_->setCaption(onLeft ? config_.side.topLabelOnTop : config_.side.topLabelOnBottom);
    leftLabel_->setCaption(onLeft ? config_.side.leftLabelOnLeft : config_.side.leftLabelOnRight);
    wholeLeftLabel_->setCaption(onLeft ? config_.side.wholeLabelOnLeft : config_.side.wholeLabelOnRight);
}

// Draws two lines on the picture from the anchor's corner to the picture's edges. For Left they
// run to x=0 and y=0; for Right, to the right edge and the bottom edge. When the anchor is not
// found, no lines are drawn.
void PositionAdjuster::GuideLines(const AdjusterField& field, GuideSide side)
{
    const QWidget* anchor = previewControl(field.anchor);
    if (!anchor)
        return;
    const QPointF corner = PreviewCorner(anchor);
    const double l = corner.x();
    const double t = corner.y();
    const bool onLeft = side == GuideSide::Left;
    picture_->addLine(l, t, onLeft ? 0.0 : picture_->widthTwips(), t);
    picture_->addLine(l, t, l, onLeft ? 0.0 : picture_->heightTwips());
}

void PositionAdjuster::SelectWholeOffset(SelectionRoute route)
{
    // Whether the picture's lines are erased depends on the route, configured separately for list
    // selection and for double click.
    const bool erases = route == SelectionRoute::PositionList ? config_.wholeOffsetItemErasesPicture
                                                              : config_.wholeOffsetDblClickErasesPicture;
    if (erases)
        picture_->clearLines();
    wholeTop_->setEnabled(true);
    wholeTopSpinner_->setEnabled(true);
    wholeLeft_->setEnabled(true);
    wholeLeftSpinner_->setEnabled(true);

    const std::optional<GuideSide> side = TemplateSide();
    if (!side)
        return;
    if (config_.wholeOffsetSetsSideCaptions)
        setSideCaptions(*side);

    // The picture's corner in the window's coordinates.
    VbForm& form = *host_.form;
    // The lines go on the form itself, so they need the picture's position in form twips.
    // leftTwips/topTwips are form coordinates only when the picture sits directly on the form.
    // Otherwise the origin is mapped through the parents and converted from pixels.
    double pl = picture_->leftTwips();
    double pt = picture_->topTwips();
    if (picture_->parentWidget() != &form) {
        const QPoint at = picture_->mapTo(&form, QPoint(0, 0));
        pl = PixelsToTwips(at.x());
        pt = PixelsToTwips(at.y());
    }
    // Left side: lines from the picture's top-left corner to the form's top edge and left edge.
    // Right side: from the picture's top-right corner to the form's right edge and top edge.
    if (*side == GuideSide::Left) {
        form.addLine(pl, pt, pl, 0);
        form.addLine(pl, pt, 0, pt);
    } else {
        const double right = pl + picture_->widthTwips();
        form.addLine(right, pt, PixelsToTwips(form.width()), pt);
        form.addLine(right, pt, right, 0);
    }
    // The whole-offset boxes are filled from the configured columns, not from any field.
    fill(AdjusterEditor::WholeTop, config_.wholeTopColumn);
    fill(AdjusterEditor::WholeLeft, config_.wholeLeftColumn);
}

// Locking hides both extra rows and disables every editor and spinner, the whole-offset ones
// included. The panel caption and the current field are left as they are.
void PositionAdjuster::LockAdjuster()
{
    picture_->clearLines();
    for (QWidget* w : {static_cast<QWidget*>(between_.label), static_cast<QWidget*>(perLine_.label),
                       static_cast<QWidget*>(between_.box), static_cast<QWidget*>(perLine_.box),
                       static_cast<QWidget*>(between_.spinner), static_cast<QWidget*>(perLine_.spinner)})
        w->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(top_), static_cast<QWidget*>(left_), static_cast<QWidget*>(topSpinner_),
                       static_cast<QWidget*>(leftSpinner_), static_cast<QWidget*>(wholeTop_),
                       static_cast<QWidget*>(wholeTopSpinner_), static_cast<QWidget*>(wholeLeft_),
                       static_cast<QWidget*>(wholeLeftSpinner_)})
        w->setEnabled(false);
}

// Closing disables only the field editors and hides the extra rows; the whole-offset editors keep
// their state, which CloseWholeOffset handles. The panel caption returns to the configured
// default.
void PositionAdjuster::CloseAdjuster()
{
    top_->setEnabled(false);
    topSpinner_->setEnabled(false);
    left_->setEnabled(false);
    leftSpinner_->setEnabled(false);
    panel_->setCaption(config_.panelCaption);
    picture_->clearLines();
    between_.label->setVisible(false);
    between_.box->setVisible(false);
    between_.spinner->setVisible(false);
    perLine_.box->setVisible(false);
    perLine_.spinner->setVisible(false);
    perLine_.label->setVisible(false);
}

// Clears the form's lines, the ones SelectWholeOffset draws; the picture's guide lines stay.
void PositionAdjuster::CloseWholeOffset()
{
    wholeTop_->setEnabled(false);
    wholeTopSpinner_->setEnabled(false);
    wholeLeft_->setEnabled(false);
    wholeLeftSpinner_->setEnabled(false);
    host_.form->clearLines();
}
