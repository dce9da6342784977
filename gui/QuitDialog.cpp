#include "QuitDialog.h"

#include "FramelessDialogs.h"
#include "GuiStyle.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <memory>

namespace Zelto {
namespace GUI {

namespace {
QString quitText(const char* text) { return QCoreApplication::translate("QuitDialog", text); }
} // namespace

int showQuitDialog(QWidget* parent, const QString& name)
{
    std::unique_ptr<QDialog> dialog;
    RoundedShadowdedDialog* framed = nullptr;
    if (isModernSkin()) {
        framed = new RoundedShadowdedDialog(parent, RoundedShadowdedDialog::CloseButton);
        dialog.reset(framed);
    } else {
        dialog = std::make_unique<QDialog>(parent, dialogWindowFlags());
    }
    dialog->setWindowTitle(quitText("Attention"));

    auto* discard = new QPushButton(quitText("&Don't apply"));
    auto* apply = new QPushButton(quitText("&Apply"));
    auto* cancel = new QPushButton(quitText("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(discard);
    buttons->addSpacing(20);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(apply);

    const QString message = name.isEmpty() ? quitText("Do you want to apply the changes?")
                                           : quitText("Do you want to apply the changes to %1?").arg(name);
    auto* main = new QVBoxLayout;
    main->addWidget(new QLabel(message));
    main->addSpacing(9);
    main->addLayout(buttons);
    if (framed)
        framed->setContentLayout(main);
    else
        dialog->setLayout(main);

    apply->setFocus(Qt::OtherFocusReason);
    apply->setDefault(true);
    QDialog* d = dialog.get();
    QObject::connect(discard, &QPushButton::clicked, d, [d] { d->done(QMessageBox::Discard); });
    QObject::connect(apply, &QPushButton::clicked, d, [d] { d->done(QMessageBox::Save); });
    QObject::connect(cancel, &QPushButton::clicked, d, [d] { d->done(QMessageBox::Cancel); });

    const int r = dialog->exec();
    return r != 0 ? r : int(QMessageBox::Cancel);
}

WarningDlg::WarningDlg(QWidget* parent) : QDialog(parent, dialogWindowFlags())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WarningDlgClass"));
    resize(200, 100);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("msgLabel"));
    m_message->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    row->addWidget(m_message);
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    grid->addLayout(row, 0, 0);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    grid->addWidget(line, 1, 0);
    grid->addItem(new QSpacerItem(6, 6, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    m_buttons = new QDialogButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_buttons->setMinimumHeight(24);
    grid->addWidget(m_buttons, 3, 0);
    grid->addItem(new QSpacerItem(6, 6, QSizePolicy::Minimum, QSizePolicy::Fixed), 4, 0);

    setWindowTitle(QCoreApplication::translate("WarningDlgClass", "WarningDlg"));
    m_message->setText(QCoreApplication::translate("WarningDlgClass", "Question, Warning or Message"));

    m_buttons->setContentsMargins(6, 0, 6, 0);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &WarningDlg::clickedButton);
    adjustSize();
    const QSize hint = sizeHint();
    resize(qMax(hint.width(), 300), hint.height());
}

void WarningDlg::clickedButton(QAbstractButton* button) { done(m_buttons->standardButton(button)); }

int WarningDlg::ask(QWidget* parent, const QString& text, const QString& title)
{
    WarningDlg dialog(parent);
    dialog.m_buttons->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    dialog.m_buttons->setCenterButtons(true);
    dialog.setWindowTitle(title);
    dialog.m_message->setText(text);
    return dialog.exec();
}

} // namespace GUI
} // namespace Zelto
