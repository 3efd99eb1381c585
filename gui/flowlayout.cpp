/*
 * A QLayout that wraps its items into rows. Items are kept in insertion order, and arrange does
 * one pass that both measures and places. heightForWidth calls it with place false and setGeometry
 * with place true, so the height reported and the height used come from the same walk. Empty
 * items, such as hidden widgets, are skipped everywhere. The gap between items and between rows is
 * spacing() when set, and otherwise the style's horizontal layout spacing.
 */
#include "gui/flowlayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace quillora {

FlowLayout::FlowLayout(QWidget *parent)
    : QLayout(parent)
{ }

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop; the layout deletes every
    // item it owns.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // QList::value returns null for an out-of-range index, which is what QLayout expects of
    // itemAt.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // The gap goes only between items, never before the first.
        size.setWidth(size.width() + (size.width() > 0 ? gap() : 0) + hint.width());
        size.setHeight(std::max(size.height(), hint.height()));
    }
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    }
    return size.grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::gap() const
{
    // A negative spacing() means none was set.
    if (spacing() >= 0)
        return spacing();
    const QWidget *widget = parentWidget();
    // Without a parent widget there is no style to ask, so 6 pixels is used.
    return widget
        ? widget->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, widget)
        : 6;
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = this->gap();
    int top = area.top();
    // One row at a time: take the items that fit, then place them centred on the row's height.
    for (qsizetype first = 0; first < m_items.size();) {
        int width = 0;
        int height = 0;
        qsizetype end = first;
        for (; end < m_items.size(); ++end) {
            const QLayoutItem *item = m_items[end];
            if (item->isEmpty())
                continue;
            const QSize hint = item->sizeHint();
            const int wider = width + (width > 0 ? gap : 0) + hint.width();
            // With width 100, gap 6 and three items 40 wide, the first two take 86 and the third
            // would make 132, so it starts the next row.
            if (width > 0 && wider > area.width())
                break; // a row holds at least one item, however wide
            width = wider;
            height = std::max(height, hint.height());
        }
        if (place) {
            int left = area.left();
            for (qsizetype i = first; i < end; ++i) {
                QLayoutItem *item = m_items[i];
                if (item->isEmpty())
                    continue;
                const QSize hint = item->sizeHint();
                // The item is centred vertically: in a row 30 high, an item 20 high is placed 5
                // below the row's top.
                item->setGeometry(QRect(QPoint(left, top + (height - hint.height()) / 2), hint));
                left += hint.width() + gap;
            }
        }
        // A row that holds only empty items adds no height and no gap.
        if (height > 0)
            top += height + gap;
        first = end;
    }
    // The gap added after the last row is taken off. Two rows 30 high with gap 6 advance top by
    // 72, giving 66. With no visible items the result is 0.
    const int used = top > area.top() ? top - gap - area.top() : 0;
    const QMargins margins = contentsMargins();
    return used + margins.top() + margins.bottom();
}

} // namespace quillora
