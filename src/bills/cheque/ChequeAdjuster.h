#pragma once
// The cheque window's position adjuster: the shared engine with the cheque's
// field table, whole offset (支票整体与上, 支票整体与左), side rule and
// messages, attached to the window's clicks. The window constructs one after
// building its controls; it lives as long as the window.
#include "bills/common/AdjusterConfig.h"
#include "bills/common/PositionAdjuster.h"

#include <QString>

class FrmCheck;

// The cheque's configuration: 19 fields in position-list order, the items
// "锁定位置调整器" and "支票整体位置调整", the guide lines on the left for
// the printer types the cheque's upright path prints.
const AdjusterConfig& ChequeAdjusterConfig();

class ChequeAdjuster {
public:
    explicit ChequeAdjuster(FrmCheck& window);
    ChequeAdjuster(const ChequeAdjuster&) = delete;
    ChequeAdjuster& operator=(const ChequeAdjuster&) = delete;

    PositionAdjuster& engine() { return engine_; }

    // The window's handlers, passed to the engine.
    void Cmb_Position_Click() { engine_.Cmb_Position_Click(); }
    void PreviewControl_Click(const QString& control) { engine_.PreviewControl_Click(control); }
    void PreviewControl_DblClick(const QString& control) { engine_.PreviewControl_DblClick(control); }
    void PostInput_Money_Select() { engine_.PreviewControl_Click(QStringLiteral("PostInput_Money")); }
    void Pic_Check_Click() { engine_.CloseWholeOffset(); }
    void Pic_Check_DblClick() { engine_.SelectWholeOffset(SelectionRoute::PreviewControl); }

private:
    PositionAdjuster engine_;
};
