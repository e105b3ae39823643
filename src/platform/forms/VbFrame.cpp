/*
 * Builds the captioned group box and hands itself to its VbControl base.
 */
#include "platform/forms/VbFrame.h"

VbFrame::VbFrame(QWidget* parent) : QGroupBox(parent), VbControl(this) {}
