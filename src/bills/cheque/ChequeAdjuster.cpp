/*
 * Connects a cheque window to its position adjuster. The engine is given the cheque configuration
 * and a host made of the window, the window's templates, and lambdas that read and set the current
 * field. The window's five click signals are then routed to the matching handlers.
 */
#include "bills/cheque/ChequeAdjuster.h"

#include "bills/cheque/FrmCheck.h"

ChequeAdjuster::ChequeAdjuster(FrmCheck& window)
    : engine_(ChequeAdjusterConfig(),
              PositionAdjuster::Host{&window, &window.templates(), [&window] { return window.currentField(); },
                                     [&window](const QString& field) { window.setCurrentField(field); }})
{
    // The engine is the context object of each connection, so these routes end when the adjuster,
    // and the engine with it, is destroyed.
    QObject::connect(&window, &FrmCheck::PreviewClick, &engine_,
                     [this](const QString& control) { PreviewControl_Click(control); });
    QObject::connect(&window, &FrmCheck::PreviewDblClick, &engine_,
                     [this](const QString& control) { PreviewControl_DblClick(control); });
    QObject::connect(&window, &FrmCheck::PostInputMoneyClick, &engine_, [this] { PostInput_Money_Select(); });
    QObject::connect(&window, &FrmCheck::PicCheckClick, &engine_, [this] { Pic_Check_Click(); });
    QObject::connect(&window, &FrmCheck::PicCheckDblClick, &engine_, [this] { Pic_Check_DblClick(); });
}
