#pragma once

#include "engine/lookup.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace quillora {

class NameTable;

/// The rows of one search, as the results list shows them: the English name and the Hawaiian form
/// in two columns, in the order of the lookup. Every row answers by role:
///
/// - Qt::DisplayRole: the English name (column 0) or the Hawaiian form (column 1);
/// - Qt::FontRole: bold for an exact match, italic for the letter-by-letter row, in both cells;
/// - Qt::ToolTipRole and Qt::AccessibleDescriptionRole: the row's details (kind of match, source,
///   note, modern spelling, how to say the form), one line each;
/// - Qt::AccessibleTextRole: on the English cell, the whole row in a sentence ("Kathy, Hawaiian
///   Kakai, exact match"), so that a screen reader on the row's first cell hears all of it;
/// - MarkRole and ModernSpellingRole below.
///
/// Dragged or copied, rows become tab-separated text (mimeData()).
class ResultsModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { EnglishColumn, HawaiianColumn, ColumnCount };

    enum Role {
        /// The row mark, on both cells: "+" for an exact match, "-" for the letter-by-letter row,
        /// empty for every other row.
        MarkRole = Qt::UserRole,
        /// The form with ʻokina and kahakō where the list records one, else empty.
        ModernSpellingRole,
    };

    /// The longest line of a row's details, in UTF-16 code units: more than the details of any
    /// name of the list take. Only the letter-by-letter row of a long typed name has longer ones,
    /// which are cut short so that a tooltip stays a few lines on the screen.
    static constexpr int kMaxDetailsLineLength = 120;

    explicit ResultsModel(QObject *parent = nullptr);

    /// Replaces every row by the rows of a lookup in `table`.
    void setResults(const NameTable &table, const std::vector<ResultRow> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QStringList mimeTypes() const override;
    /// The rows of the indexes as plain text, each row once however many of its cells are given,
    /// in list order: a row's cells joined by a tab, and after each row the platform's line end,
    /// except after the list's last row.
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;

    /// The platform's standard line end, which follows each dragged row.
    static QString lineEnd();

private:
    struct Row
    {
        QString english;
        QString hawaiian;
        MatchKind kind;
        QString details;
        QString modernSpelling;
    };

    QString accessibleText(const Row &row) const;

    std::vector<Row> m_rows;
};

} // namespace quillora
