#pragma once

#include <QStyledItemDelegate>

namespace quillora {

/// Draws the cells of the results list where the style alone would not: a stripe under every even
/// row and a separator on every cell's right edge, in colours that follow the palette
/// (rowcolors.h); a selection colour on which a dark theme's text stays readable; and the text
/// set in by kTextInset pixels. Bold and italic come from the model's font role.
class ResultsDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// How far a cell's text sits in from where the style puts it, in pixels.
    static constexpr int kTextInset = 5;
    /// A cell shows at most this many characters: enough to fill any screen, and it keeps a
    /// long typed name from being measured in full on every paint.
    static constexpr int kMaxShownCharacters = 2000;

    explicit ResultsDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace quillora
