/*
 * Beep() goes through a replaceable service pointer that defaults to QApplication::beep.
 * CountingBeep puts itself in place for as long as it lives.
 */
#include "platform/services/Beep.h"

#include <QApplication>

namespace {

class RealBeep : public BeepService {
public:
    void beep() override { QApplication::beep(); }
};

RealBeep g_real;
BeepService* g_service = &g_real;

} // namespace

void Beep() { g_service->beep(); }

void SetBeepService(BeepService* service) { g_service = service ? service : &g_real; }

CountingBeep::CountingBeep() { SetBeepService(this); }
CountingBeep::~CountingBeep() { SetBeepService(nullptr); }
