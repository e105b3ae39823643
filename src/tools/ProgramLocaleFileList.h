#pragma once
// The file list of the program's file dialogs, with sizes and dates written
// in the program's own locale (Chinese, set at start-up) whatever the
// desktop's language. Qt's file list writes them in the desktop's locale:
// "13 Dec 2026 07:24:55" and "427 bytes" on an English desktop, in a dialog
// that otherwise speaks Chinese. Names and type names pass through as the
// file list gives them (the type names come from Qt's translation).
#include <QIdentityProxyModel>

class ProgramLocaleFileList : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
