#pragma once

// Whether stderr is a terminal that takes cursor movements (ANSI escape sequences), so that
// progress lines can be rewritten in place. On Windows the console is switched to take them
// (Windows 10 and later); an older console, or a pipe, gets plain lines.
bool stderrTakesEscapes();
