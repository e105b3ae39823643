#pragma once
// A spreadsheet sink for tests: installs itself as the window's sink factory
// and records every workbook, each cell written in order, and whether it was
// finished; it can be told to fail or to report that no viewer started.
#include "query/SpreadsheetSink.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace query_test {

struct RecordedWorkbook {
    QString sheet;
    QList<std::tuple<int, int, QString>> cells; // row, column, text, in the order written
    bool finished = false;
};

class RecordingSpreadsheet {
public:
    RecordingSpreadsheet()
    {
        InstallSpreadsheetSinkFactory([this] { return std::make_unique<Sink>(*this); });
    }
    ~RecordingSpreadsheet() { InstallSpreadsheetSinkFactory({}); }

    QList<RecordedWorkbook> workbooks;
    bool viewerStarts = true;
    QString failAtCell; // a text whose writing fails

private:
    class Sink : public SpreadsheetSink {
    public:
        explicit Sink(RecordingSpreadsheet& owner) : owner_(owner) {}
        void newWorkbook(const QString& sheetName) override
        {
            owner_.workbooks.append({sheetName, {}, false});
        }
        void setCellText(int row, int column, const QString& text) override
        {
            if (!owner_.failAtCell.isEmpty() && text == owner_.failAtCell)
                throw ExportError(QStringLiteral("磁盘已满"));
            owner_.workbooks.last().cells.append({row, column, text});
        }
        ExportShown finishAndShow() override
        {
            owner_.workbooks.last().finished = true;
            return {owner_.viewerStarts, QStringLiteral("/tmp/导出.xlsx")};
        }

    private:
        RecordingSpreadsheet& owner_;
    };
};

} // namespace query_test
