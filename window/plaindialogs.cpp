/*
 * Builds parentless file dialogs and message boxes, and runs them all through run(), which makes
 * them application-modal and centres them. The callers pass the asking widget only for its
 * position, and get back a path, a yes or no, or a button index.
 */
#include "window/plaindialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace plaindialogs {

namespace {

// Shown modal over everything, centred on the window that asks.
int run(QDialog &dialog, QWidget *over)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    if (over) {
        QWidget *window = over->window();
        // The dialog needs its final size first, because its centre is subtracted: a window
        // centred at (500, 400) and a dialog of about 300 by 200 put the corner near (350, 300).
        dialog.adjustSize();
        dialog.move(window->frameGeometry().center() - dialog.rect().center());
    }
    return dialog.exec();
}

QString fileName(QWidget *over, QFileDialog::AcceptMode mode, const QString &title,
                 const QString &path, const QString &filter, QFileDialog::Options options)
{
    QFileDialog dialog(nullptr, title, path, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOptions(options);
    // Cancelling and an empty selection both give an empty string, which callers take as no
    // choice.
    if (run(dialog, over) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString openFileName(QWidget *over, const QString &title, const QString &folder,
                     const QString &filter)
{
    return fileName(over, QFileDialog::AcceptOpen, title, folder, filter, {});
}

QString saveFileName(QWidget *over, const QString &title, const QString &suggested,
                     const QString &filter, QFileDialog::Options options)
{
    return fileName(over, QFileDialog::AcceptSave, title, suggested, filter, options);
}

bool ask(QWidget *over, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    // The question quotes labels, profiles and what units said: text, never markup.
    box.setTextFormat(Qt::PlainText);
    // Enter then answers No, so a hasty key press does not confirm.
    box.setDefaultButton(QMessageBox::No);
    return run(box, over) == QMessageBox::Yes;
}

int choose(QWidget *over, const QString &title, const QString &text, const QStringList &buttons)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton);
    // Captions and text come from the caller, so markup in the text is shown literally.
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton *> made;
    // made keeps the order of the captions, so a position in it is the index the caller knows.
    for (const QString &caption : buttons)
        made << box.addButton(caption, QMessageBox::AcceptRole);
    if (!made.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(made.last()));
    run(box, over);
    // The return value of exec() does not identify custom buttons, so the clicked one is looked
    // up; indexOf() gives -1 if it is not in the list.
    return int(made.indexOf(box.clickedButton()));
}

} // namespace plaindialogs
