/*
 * Sets the design tool tips and the enabled and visible states of the adjuster's two panels on a
 * form, finding each control by its name. Both functions only set properties; nothing here enables
 * or shows a control again.
 */
#include "bills/common/AdjusterPanelDesign.h"

#include "platform/forms/VbForm.h"

#include <QWidget>

void SetAdjusterPanelTips(VbForm& form, const AdjusterPanelTips& tips)
{
    form.control<QWidget>("Frame_loc")->setToolTip(tips.adjuster);
    form.control<QWidget>("Pict_setLoc")->setToolTip(tips.adjuster);
    for (const char* name : {"Txt_up", "Txt_Left", "Txt_Between", "UpDown_up", "UpDown_Left", "UpDown_Between",
                             "Txt_WUp", "Txt_WLeft", "UpDown_WUp", "UpDown_WLeft"})
        form.control<QWidget>(name)->setToolTip(QStringLiteral("单位为毫米"));
    for (const char* name : {"Txt_Zs", "UpDown_Zs"})
        form.control<QWidget>(name)->setToolTip(QStringLiteral("单位为个数"));
    form.control<QWidget>("Frame_Whole")->setToolTip(tips.whole);
    // Each named whole-offset label gets the labels' own tip, or the panel's tip when that text is
    // empty.
    for (const QString& name : tips.wholeLabelNames)
        form.control<QWidget>(name)->setToolTip(tips.wholeLabels.isEmpty() ? tips.whole : tips.wholeLabels);
}

void SetAdjusterPanelStates(VbForm& form, bool fieldEditorsOpen)
{
    // With fieldEditorsOpen the top and left editors keep whatever state the form already gave
    // them.
    if (!fieldEditorsOpen) {
        for (const char* name : {"Txt_up", "Txt_Left", "UpDown_up", "UpDown_Left"})
            form.control<QWidget>(name)->setEnabled(false);
    }
    for (const char* name : {"Txt_WUp", "Txt_WLeft", "UpDown_WUp", "UpDown_WLeft"})
        form.control<QWidget>(name)->setEnabled(false);
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        form.control<QWidget>(name)->setVisible(false);
}
