#pragma once

// RecordView: a screen's invisible data control over one record source of a question bank.
//
//   RecordView view(QStringLiteral("drova09.mdb"), RecordView::Kind::Updatable, this);
//   view.bind(ui->check1, QStringLiteral("correctanswer1")); // check box: "checked"
//   view.bind(ui->question, QStringLiteral("question"));     // others: "text"
//   view.setRecordSource(QStringLiteral("SELECT tblRandom.id, exam1.* FROM exam1 ..."));
//   view.refresh();   // runs the source, first row current, bound controls filled
//   view.moveNext();  // writes the changed bound values of the row it leaves, then shows the next
//
// - Record source: a table name ("showans", "Test Information", "[cat]") or a Jet query text.
// - refresh() reads all rows into memory at once (no read transaction stays open); the file
//   is opened on the first refresh and kept until close().
// - Rowset: moveFirst/moveLast/moveNext/movePrevious; eof() past the last row, bof() before the
//   first, both on an empty view. Moves never throw for position: moveNext at EOF stays there,
//   and from EOF movePrevious returns to the last row. recordCount() is the number of rows.
// - value("name") is the first column of that name, value("exam11.correctanswer1") the column
//   from that table (any case); value(position) counts from 0. No current row: NoCurrentRow.
// - bind(): on open and on every move to a row each bound control's property is set from the
//   row (null shows as empty text; any non-zero Yes/No value checks a box). On every move,
//   refresh and close an Updatable view first writes each bound value changed since the row
//   was shown (by the user or by the program) into the table that column came from, keyed by
//   the rowid (table sources) or that table's ID column in the result (queries). A ReadOnly
//   view never writes. Destroying a view does not write: close() it to keep pending changes.
// - addNew(), setValue(position or name), update(): append a row to a table source.
// - currentRowChanged() follows every move and refresh.
// Every failure throws AppError naming the file and the table, column or statement.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>

class BankFile;
class RecordTableModel;
class ResultRows;

class RecordView : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Updatable, ReadOnly };

    RecordView(const QString &fileName, Kind kind, QObject *parent = nullptr);
    ~RecordView() override;

    const QString &fileName() const { return m_fileName; }
    Kind kind() const { return m_kind; }

    // Takes effect at the next refresh().
    void setRecordSource(const QString &source);
    const QString &recordSource() const { return m_source; }
    // Writes pending changes (Updatable), then opens or re-runs the source; first row current.
    void refresh();
    bool isOpen() const;
    // Writes pending changes (Updatable), then drops the rows and the connection.
    void close();

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof() const;
    bool eof() const;
    int recordCount() const;
    int absolutePosition() const; // 0-based row of the current record; -1 at BOF/EOF

    int columnCount() const;
    QString columnName(int position) const;
    QVariant value(const QString &column) const;
    QVariant value(int position) const;
    // Yes/No as the bank stores it: any non-zero number (or "True"/"Yes") is Yes.
    static bool isYes(const QVariant &value);

    // Appending to a table source (Updatable only): addNew, setValue..., update.
    void addNew();
    void setValue(int position, const QVariant &value);
    void setValue(const QString &column, const QVariant &value);
    void update();

    // Binds a control's property (default "checked" where it has one, else "text", else
    // "plainText") to a column; a missing column fails at the refresh that needs it.
    void bind(QObject *control, const QString &column, const QByteArray &property = {});

Q_SIGNALS:
    void currentRowChanged();

private:
    friend class RecordTableModel;

    struct Binding
    {
        QPointer<QObject> control;
        QString column;
        QByteArray property;
        int propertyType = 0;
        int index = -1; // column in the current rows
        QVariant shown; // the property as it was after presenting the row
        bool hasShown = false;
    };

    void requireOpen(const char *action) const;
    bool hasCurrentRow() const;
    void moveTo(int position);
    void present();
    void showIn(Binding &binding);
    void clearControls();
    void storeChanges();
    int columnIndex(const QString &column) const;
    int columnFor(const Binding &binding, const ResultRows &rows) const;
    void attachModel(RecordTableModel *model);
    void resetModels(bool begin);
    void dropConnection();

    QString m_fileName;
    Kind m_kind;
    QString m_source;
    QString m_table; // the table of a table source; empty for a query
    std::unique_ptr<BankFile> m_file;
    std::unique_ptr<ResultRows> m_rows; // null while closed
    int m_position = -1;
    QList<Binding> m_bindings;
    QList<QPointer<RecordTableModel>> m_models;
    bool m_adding = false;
    QVariantList m_newValues;
    QList<bool> m_newSet;
};
