#pragma once
// The endorsement window's position adjuster: the shared engine with the
// endorsement's 19 fields, whole offset (整体与上, 整体与左), side rule and
// messages, attached to the window's clicks. The window constructs one after
// building its controls; it lives as long as the window.
#include "bills/common/AdjusterConfig.h"
#include "bills/common/PositionAdjuster.h"

class FrmCheckBook;

// The endorsement's configuration: 19 fields in position-list order, the
// items "锁定位置调整器" and "支票背书整体位置调整", the guide lines on the
// left for the printer types the endorsement's upright path prints.
const AdjusterConfig& EndorsementAdjusterConfig();

class EndorsementAdjuster {
public:
    explicit EndorsementAdjuster(FrmCheckBook& window);
    EndorsementAdjuster(const EndorsementAdjuster&) = delete;
    EndorsementAdjuster& operator=(const EndorsementAdjuster&) = delete;

    PositionAdjuster& engine() { return engine_; }

private:
    PositionAdjuster engine_;
};
