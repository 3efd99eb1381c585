/*
 * Holds the rows of one lookup as ready-made strings and answers a two-column view by role.
 * setResults() converts each ResultRow once, inside a model reset, so that data() only picks a
 * stored field for the role asked. mimeData() turns the rows of a drag or copy into tab-separated
 * text, and lineEnd() gives the separator between rows.
 */
#include "gui/resultsmodel.h"

#include "engine/rowdetails.h"
#include "gui/cutshort.h"

#include <QFont>
#include <QMimeData>

#include <set>

namespace quillora {

namespace {

QString fromUtf8(std::string_view text)
{
    // The size is passed because a string_view need not end in a zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The details as a tooltip shows them: a line too long for the screen is cut short.
QString shownDetails(const std::string &details)
{
    // Each line is cut on its own, so the number of lines stays the same; empty details split into
    // one empty line and join back to empty.
    QStringList lines = fromUtf8(details).split(u'\n');
    for (QString &line : lines)
        line = cutShort(line, ResultsModel::kMaxDetailsLineLength);
    return lines.join(u'\n');
}

} // namespace

ResultsModel::ResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void ResultsModel::setResults(const NameTable &table, const std::vector<ResultRow> &rows)
{
    // Views drop their indexes and selection at the reset's start, so none of them reads m_rows
    // while it is being rebuilt.
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (const ResultRow &row : rows) {
        const RowDetails details = rowDetails(table, row);
        m_rows.push_back({fromUtf8(row.english), fromUtf8(row.hawaiian), row.kind,
            shownDetails(formatRowDetails(details)), fromUtf8(details.modernSpelling)});
    }
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const
{
    // An index out of range, from another model or with a parent gets an empty answer, so m_rows
    // is only read within its size.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // checkIndex already keeps the column at 0 or 1, so any column other than English is the
        // Hawaiian one.
        return index.column() == EnglishColumn ? row.english : row.hawaiian;
    case Qt::FontRole:
        if (row.kind == MatchKind::Exact || row.kind == MatchKind::LetterByLetter) {
            // Only the style is set; the view's own font gives the rest.
            QFont font;
            font.setBold(row.kind == MatchKind::Exact);
            font.setItalic(row.kind == MatchKind::LetterByLetter);
            return font;
        }
        // Other kinds return nothing, and the view's plain font is used.
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return row.details;
    case Qt::AccessibleTextRole:
        if (index.column() == EnglishColumn)
            return accessibleText(row);
        return {};
    case MarkRole: {
        const std::string_view mark = rowMark(row.kind);
        return QString::fromLatin1(mark.data(), static_cast<qsizetype>(mark.size()));
    }
    case ModernSpellingRole:
        return row.modernSpelling;
    default:
        return {};
    }
}

QString ResultsModel::accessibleText(const Row &row) const
{
    return tr("%1, Hawaiian %2, %3")
        .arg(row.english, row.hawaiian, fromUtf8(matchKindInWords(row.kind)));
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case EnglishColumn:
        return tr("English");
    case HawaiianColumn:
        return tr("Hawaiian");
    default:
        return {};
    }
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
        | Qt::ItemNeverHasChildren;
}

QStringList ResultsModel::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

QMimeData *ResultsModel::mimeData(const QModelIndexList &indexes) const
{
    // Both cells of a row come as indexes of their own: each row is taken once, in list order,
    // whatever the order of the selection.
    std::set<int> rows;
    // The set both drops repeats and sorts: indexes on rows 3, 1 and 3 give rows 1 and 3.
    for (const QModelIndex &index : indexes) {
        if (checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            rows.insert(index.row());
    }
    const int lastRow = rowCount() - 1;
    QString text;
    for (const int i : rows) {
        const Row &row = m_rows[static_cast<std::size_t>(i)];
        text += row.english + u'\t' + row.hawaiian;
        // lastRow is the list's last row, not the last one given: with five rows, rows 1 and 3
        // each get a line end, while row 4 alone gets none.
        if (i < lastRow)
            text += lineEnd();
    }
    // The caller takes the new object.
    auto *mime = new QMimeData;
    mime->setText(text);
    return mime;
}

Qt::DropActions ResultsModel::supportedDragActions() const
{
    return Qt::CopyAction;
}

QString ResultsModel::lineEnd()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

} // namespace quillora
