#pragma once
// The deposit slip's position-adjuster configuration: its 28 fields in
// position-list order after "锁定位置调整器" and "进帐单整体位置调整", the
// whole offset 整体与上 / 整体与左, the side rule (the left edge for the
// printer types the slip's upright path prints), the editors' checks and
// messages. The window builds a PositionAdjuster from it.
#include "bills/common/AdjusterConfig.h"

const AdjusterConfig& DepositSlipAdjusterConfig();
