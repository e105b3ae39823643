#pragma once
// The design properties of the position adjuster's two panels, alike in every
// bill window: the field panel "Frame_loc" with its picture "Pict_setLoc"
// (top, left, spacing and characters-per-line rows) and the whole-offset panel
// "Frame_Whole".
#include <QString>
#include <QStringList>

class VbForm;

struct AdjusterPanelTips {
    QString adjuster;    // the field panel and its picture
    QString whole;       // the whole-offset panel
    QString wholeLabels; // the whole-offset panel's two labels; empty: `whole`
    QStringList wholeLabelNames = {QStringLiteral("Label5"), QStringLiteral("Label6")};
};

// The panels' tool tips: those given, "单位为毫米" on every millimetre editor
// and spinner, "单位为个数" on the characters-per-line row.
void SetAdjusterPanelTips(VbForm& form, const AdjusterPanelTips& tips);

// The panels' design states: the whole-offset editors and spinners closed
// until the whole offset is selected, the field's top and left ones too
// unless `fieldEditorsOpen`; the spacing and characters-per-line rows hidden.
void SetAdjusterPanelStates(VbForm& form, bool fieldEditorsOpen = false);
