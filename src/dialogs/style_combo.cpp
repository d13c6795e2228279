/*
 * Fills a combo box with one entry per mark style, each with its picture from the shared image
 * list and its name. The drop-down rows and the closed box are both drawn through DrawItem, so
 * they look alike. The delegate paints the list rows and highlights selected or hovered ones.
 * paintEvent draws the style's empty frame and then the current item in the edit field.
 */
#include "dialogs/style_combo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <array>

#include "dialogs/data_module.h"
#include "shiftplan/mark_style.h"

namespace rv {

namespace {

// Indexed by style number, which is also the combo index, so the order of the names must follow
// the mark styles' numbering.
constexpr std::array<const char*, kMarkStyleCount> kMarkStyleNames = {
    "Sirkel",       "Firkant",       "Ruter",        "Fylt ruter", "Fylt sirkel",
    "Fylt firkant", "Liten trekant", "Stor trekant", "Ren tekst"};

// The colours of the template's buttons: a chosen item is drawn in the hot-tracking colour.
const QColor kHot(255, 193, 113);
const QColor kLight(98, 139, 208);

constexpr int kPadding = 4;

void DrawItem(QPainter& painter, const QRect& rect, const QIcon& icon, const QString& text,
              bool highlighted, const QPalette& palette, bool enabled)
{
    painter.save();
    if (highlighted) {
        painter.setPen(kLight);
        painter.setBrush(kHot);
        // The -1 keeps the outlined rectangle inside rect, since the pen draws one pixel past the
        // right and bottom.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    const int size = StyleCombo::kIconSize;
    // The icon sits kPadding from the left, centred vertically. The text starts kPadding * 2 +
    // kIconSize in, leaving one padding on each side of the icon.
    const QRect iconRect(rect.left() + kPadding, rect.top() + (rect.height() - size) / 2, size,
                         size);
    icon.paint(&painter, iconRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
    const QRect textRect = rect.adjusted(kPadding * 2 + size, 0, -kPadding, 0);
    painter.setPen(
        palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
    painter.restore();
}

class StyleDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The base colour is filled first because DrawItem fills only highlighted rows.
        painter->fillRect(option.rect, option.palette.base());
        DrawItem(*painter, option.rect, index.data(Qt::DecorationRole).value<QIcon>(),
                 index.data(Qt::DisplayRole).toString(),
                 (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) != 0,
                 option.palette, (option.state & QStyle::State_Enabled) != 0);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Rows are at least the icon height plus 6, giving the icon room above and below.
        size.setHeight(std::max(size.height(), StyleCombo::kIconSize + 6));
        return size;
    }
};

}  // namespace

StyleCombo::StyleCombo(QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(kIconSize, kIconSize));
    setItemDelegate(new StyleDelegate(this));
    // The style pictures of the image list that the dialogs share.
    const TDataModule1 pictures;
    for (int stil = 0; stil < kMarkStyleCount; ++stil) {
        // A shorter image list leaves the later styles with an empty icon, but every style still
        // gets its entry.
        const QImage picture =
            stil < pictures.iPNGStil.size() ? pictures.iPNGStil.at(stil) : QImage();
        addItem(QIcon(QPixmap::fromImage(picture)), QString::fromUtf8(kMarkStyleNames[stil]));
    }
    setMaxVisibleItems(kMarkStyleCount);
}

void StyleCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are cleared so the style draws only the frame and arrow; DrawItem then paints
    // them, never highlighted.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // With no current item, only the empty frame is shown.
    if (currentIndex() >= 0)
        DrawItem(painter, field, itemIcon(currentIndex()), currentText(), false, palette(),
                 isEnabled());
}

}  // namespace rv
