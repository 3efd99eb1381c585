#pragma once

#include <QLayout>
#include <QList>

namespace quillora {

/// Lays its items out in a row, left to right, and goes on in a new row below where the width
/// ends, as words wrap in a line of text. Each item keeps its size hint; the items of a row are
/// centred on the row's height. A window too narrow for a form and its buttons side by side then
/// shows the buttons under the form instead of cutting them off.
class FlowLayout final : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    /// Every item in one row.
    QSize sizeHint() const override;
    /// The widest item: the narrowest the layout can be without cutting one.
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    /// Places the items in `rect` (when `place` is true) and returns the height they take.
    int arrange(const QRect &rect, bool place) const;
    int gap() const;

    QList<QLayoutItem *> m_items;
};

} // namespace quillora
