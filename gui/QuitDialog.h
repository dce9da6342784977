#pragma once

// The two small modal questions: whether to apply the changes when the
// effect window closes, and a centred Yes/No message.

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;

namespace Zelto {
namespace GUI {

// Apply, discard or cancel: QMessageBox::Save, Discard or Cancel. Closing
// the window by any other means answers Cancel.
int showQuitDialog(QWidget* parent, const QString& name);

class WarningDlg : public QDialog
{
    Q_OBJECT
public:
    explicit WarningDlg(QWidget* parent = nullptr);

    // QDialogButtonBox::Yes or No, or 0 when closed without either.
    static int ask(QWidget* parent, const QString& text, const QString& title);

    QLabel* messageLabel() const { return m_message; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

private slots:
    void clickedButton(QAbstractButton* button);

private:
    QLabel* m_message;
    QDialogButtonBox* m_buttons;
};

} // namespace GUI
} // namespace Zelto
