#pragma once
// The transfer-voucher window's position adjuster: the shared engine with the
// voucher's field table, whole offset (整体与上, 整体与左), side rule and
// messages, attached to the window's clicks. The window constructs one after
// building its controls; it lives as long as the window.
#include "bills/common/AdjusterConfig.h"
#include "bills/common/PositionAdjuster.h"

#include <QString>

class FrmTeleCredence;

// The voucher's configuration: 19 fields in position-list order after the
// items "锁定位置调整器" and "电/信汇整体位置调整", the guide lines on the
// left for the printer types the voucher's upright path prints.
const AdjusterConfig& TeleCredenceAdjusterConfig();

class TeleCredenceAdjuster {
public:
    explicit TeleCredenceAdjuster(FrmTeleCredence& window);
    TeleCredenceAdjuster(const TeleCredenceAdjuster&) = delete;
    TeleCredenceAdjuster& operator=(const TeleCredenceAdjuster&) = delete;

    PositionAdjuster& engine() { return engine_; }

private:
    PositionAdjuster engine_;
};
