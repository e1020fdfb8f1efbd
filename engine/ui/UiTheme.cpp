/*
 * Provides one shared, read-only default theme, built on first use.
 */
#include "engine/ui/UiTheme.h"

namespace engine::ui {

const UiTheme& UiTheme::Default() {
    static const UiTheme theme;
    return theme;
}

}  // namespace engine::ui
