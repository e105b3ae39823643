#pragma once
// The position adjuster of a bank-form window: the position panel Frame_loc
// (Txt_up, Txt_Left, Txt_Between, Txt_Zs with their spinners and labels), the
// whole-offset panel (Txt_WUp, Txt_WLeft, Label5, Label6), the position list
// Cmb_Position, the red guide lines and CurrentField. One engine for every
// window; the window gives its AdjusterConfig and passes on the clicks of its
// preview controls and its preview picture.
//
// Every accepted editor value is written at once into one column of the
// template in use. A selection fills the editors from the template; an
// editor whose column holds no number is left empty and nothing is written
// for it until the operator types. Without a template in use, selections
// fill nothing and edits write nothing.
#include "bills/common/AdjusterConfig.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class TemplateEngine;
class VbComboBox;
class VbForm;
class VbFrame;
class VbLabel;
class VbPictureBox;
class VbTextBox;
class VbUpDown;

enum class AdjusterEditor { Top, Left, Between, PerLine, WholeTop, WholeLeft };

// How a selection was asked for: the position list's item, or the preview
// control (its double-click, or the money-input control's click).
enum class SelectionRoute { PositionList, PreviewControl };

// The form's corner the print measures a field's placement from: the
// top-left one (Left) or the bottom-right one (Right).
enum class GuideSide { Left, Right };

class PositionAdjuster : public QObject {
    Q_OBJECT
public:
    // What the engine needs of its window besides the controls: the template
    // in use and the window's CurrentField.
    struct Host {
        VbForm* form = nullptr;
        TemplateEngine* templates = nullptr;
        std::function<QString()> currentField;
        std::function<void(const QString&)> setCurrentField;
    };

    // Finds the controls by name, sets the spinner ranges, fills an empty
    // position list with the configured items and connects the editors,
    // spinners and the position list.
    PositionAdjuster(const AdjusterConfig& config, Host host);

    const AdjusterConfig& config() const { return config_; }
    QString CurrentField() const;

    // The position list's pick.
    void Cmb_Position_Click();

    // The preview controls (by object name) and the picture. A click on an
    // anchor closes the field editors, or selects its field when the field is
    // selected by a click (the money-input control); a double-click selects
    // the anchor's field. Other controls do nothing.
    void PreviewControl_Click(const QString& control);
    void PreviewControl_DblClick(const QString& control);
    void Picture_Click();    // CloseWholeOffset
    void Picture_DblClick(); // SelectWholeOffset

    void SelectFieldForAdjust(const AdjusterField& field, SelectionRoute route);
    void SelectWholeOffset(SelectionRoute route);
    void LockAdjuster();
    void CloseAdjuster();
    void CloseWholeOffset();

    // The side the stored printer-and-feed type gives; nullopt without a template in use.
    std::optional<GuideSide> TemplateSide() const;
    // The two red lines from the anchor's top-left corner to the picture's
    // edges of the side's corner: the left or right edge, the top or bottom.
    void GuideLines(const AdjusterField& field, GuideSide side);

    // The change handling of an editor and of its spinner.
    void StoreOffsetEdit(AdjusterEditor editor);
    void SyncSpinnerToEditor(AdjusterEditor editor);

    // The column an edit of this editor goes to now ("" for none).
    QString TargetColumn(AdjusterEditor editor) const;

    VbTextBox* editorBox(AdjusterEditor editor) const;
    VbUpDown* spinner(AdjusterEditor editor) const;

private:
    struct ExtraRow {
        VbLabel* label = nullptr;
        VbTextBox* box = nullptr;
        VbUpDown* spinner = nullptr;
    };

    const AdjusterEditorRule& rule(AdjusterEditor editor) const;
    const AdjusterExtraEditor* extraOfCurrentField(AdjusterEditor editor) const;
    void applyExtra(const ExtraRow& row, const AdjusterExtraEditor& extra, ExtraEditorMode mode);
    void setExtraRowVisible(const ExtraRow& row, bool visible);
    void setSideCaptions(GuideSide side);
    void fill(AdjusterEditor editor, const QString& column);
    // The column's number as its editor shows it; nullopt when it holds none.
    std::optional<QString> storedText(const QString& column) const;
    void applyPreviewEffect(AdjusterEditor editor, double value);
    void message(const QString& text) const;
    QWidget* previewControl(const QString& name) const;

    AdjusterConfig config_;
    Host host_;

    VbPictureBox* picture_ = nullptr;
    VbComboBox* positionList_ = nullptr;
    VbFrame* panel_ = nullptr;
    VbLabel* topLabel_ = nullptr;   // Lbl_up
    VbLabel* leftLabel_ = nullptr;  // Lbl_left
    VbLabel* wholeLeftLabel_ = nullptr; // Label6
    VbTextBox* top_ = nullptr;
    VbUpDown* topSpinner_ = nullptr;
    VbTextBox* left_ = nullptr;
    VbUpDown* leftSpinner_ = nullptr;
    ExtraRow between_;
    ExtraRow perLine_;
    VbTextBox* wholeTop_ = nullptr;
    VbUpDown* wholeTopSpinner_ = nullptr;
    VbTextBox* wholeLeft_ = nullptr;
    VbUpDown* wholeLeftSpinner_ = nullptr;
};
