#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

// File dialogs and questions in the platform's own look. Made as children of the window they
// would take its style sheets, which are written for the window's fixed geometry and clip the
// dialogs' buttons; so they are top-level, modal over the whole application, and centred on
// the window that asks.
namespace plaindialogs {

QString openFileName(QWidget *over, const QString &title, const QString &folder,
                     const QString &filter);
QString saveFileName(QWidget *over, const QString &title, const QString &suggested,
                     const QString &filter, QFileDialog::Options options = {});
bool ask(QWidget *over, const QString &title, const QString &text);

// The index of the button chosen, or -1 when the dialog was closed; the last button is the
// default (the safe way out).
int choose(QWidget *over, const QString &title, const QString &text, const QStringList &buttons);

} // namespace plaindialogs
