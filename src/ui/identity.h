// Who the program is to the desktop: the title of its message boxes, its version and its icon.
#pragma once

namespace terrak {

// The application's title: the title of every message box and the program's name on the desktop.
// The main window's caption is another text, "Заземление".
inline constexpr char kApplicationTitle[] = "Расчет заземлителя";
inline constexpr char kApplicationVersion[] = "1.0.3.19";

// Gives the running QApplication its title, name, version, desktop file name and window icon.
void SetApplicationIdentity();

}  // namespace terrak
