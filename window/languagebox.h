#pragma once

#include <QComboBox>

// The language choice on the Quick Guide page: the system's, or one of those the tool speaks,
// each named in its own language. Kept in the app settings; the window reads it at its start.
class LanguageBox : public QComboBox
{
    Q_OBJECT

public:
    explicit LanguageBox(QWidget *parent = nullptr);
};

namespace languagechoice {

// Puts the choice into the free corner of the Quick Guide page, below the guide's text.
LanguageBox *place(QWidget *guidePage);

// The choice kept in the app settings: a language code, or empty for the system's.
QString stored();

// The language the window starts in: the one chosen, else the system's.
QString forWindow();

} // namespace languagechoice
