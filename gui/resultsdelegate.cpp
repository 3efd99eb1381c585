#include "gui/resultsdelegate.h"

#include "gui/rowcolors.h"

#include <QApplication>
#include <QPainter>

#include <utility>

namespace quillora {

ResultsDelegate::ResultsDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void ResultsDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.size() > kMaxShownCharacters)
        option->text.truncate(kMaxShownCharacters);
}

void ResultsDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);

    // Even rows are striped whatever they hold, and the selection highlight goes over the stripe;
    // every cell has its separator.
    const RowColors colors = rowColors(opt.palette);
    if (index.row() % 2 == 0)
        painter->fillRect(opt.rect, colors.stripe);
    painter->save();
    painter->setPen(QPen(colors.separator, 0)); // cosmetic: one device pixel wide
    painter->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
    painter->restore();

    // The style draws the selection highlight and the focus, without the text, in a selection
    // colour on which the highlighted text can be read...
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        opt.palette.setColor(group, QPalette::Highlight, selectionColor(opt.palette, group));
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QString text = std::exchange(opt.text, QString());
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // ...and the text goes where the style would put it, within the style's margins, set in by
    // the inset, and elided with the cell's own font.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    textRect.adjust(margin + kTextInset, 0, -margin, 0);
    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group = !opt.state.testFlag(QStyle::State_Enabled)
        ? QPalette::Disabled
        : opt.state.testFlag(QStyle::State_Active) ? QPalette::Normal
                                                   : QPalette::Inactive;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(
        opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QString shown = opt.fontMetrics.elidedText(text, opt.textElideMode, textRect.width());
    painter->drawText(textRect, static_cast<int>(opt.displayAlignment), shown);
    painter->restore();
}

} // namespace quillora
