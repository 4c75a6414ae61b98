// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/about_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int IconSide = 64;

// The label has no parent yet, so the caller must put it in a layout for it to be owned.
QLabel* plainLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    // Only texts of the game itself, yet never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}

AboutDialog::AboutDialog(QWidget* owner, const AboutText& text)
    : QDialog(owner)
{
    setObjectName("aboutBox");
    setWindowTitle("Acerca de " + text.application);
    setWindowIcon(text.icon);
    setModal(true);

    auto* icon = new QLabel;
    icon->setObjectName("icon");
    icon->setPixmap(text.icon.pixmap(IconSide, IconSide));
    QLabel* application = plainLabel("application", text.application);
    QFont large = application->font();
    large.setBold(true);
    // Half as large again as the label's own font: 10 points become 15.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    application->setFont(large);
    QLabel* further = plainLabel("further", text.further);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText("Aceptar");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Widgets made above without a parent become the dialog's children as this layout takes them,
    // and are deleted with it.
    auto* layout = new QGridLayout(this);
    // The icon spans both text rows and stays at their top however tall the further text grows.
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(application, 0, 1);
    layout->addWidget(further, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // The dialog keeps to its layout's size hint, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DesktopAboutBox::show(QWidget* owner, const AboutText& text)
{
    AboutDialog(owner, text).exec();
}
