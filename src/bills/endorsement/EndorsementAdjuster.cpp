/*
 * Builds the shared position engine from the endorsement's configuration and a host that reads and
 * sets the window's current field, then routes the window's preview and picture clicks and
 * double-clicks to it.
 */
#include "bills/endorsement/EndorsementAdjuster.h"

#include "bills/endorsement/FrmCheckBook.h"

EndorsementAdjuster::EndorsementAdjuster(FrmCheckBook& window)
    : engine_(EndorsementAdjusterConfig(),
              PositionAdjuster::Host{&window, &window.templates(), [&window] { return window.currentField(); },
                                     [&window](const QString& field) { window.setCurrentField(field); }})
{
    // The engine is the receiver, so these connections end when the engine is destroyed.
    PositionAdjuster* engine = &engine_;
    QObject::connect(&window, &FrmCheckBook::PreviewClick, engine, &PositionAdjuster::PreviewControl_Click);
    QObject::connect(&window, &FrmCheckBook::PreviewDblClick, engine, &PositionAdjuster::PreviewControl_DblClick);
    QObject::connect(&window, &FrmCheckBook::PicCheckBookClick, engine, &PositionAdjuster::Picture_Click);
    QObject::connect(&window, &FrmCheckBook::PicCheckBookDblClick, engine, &PositionAdjuster::Picture_DblClick);
}
