// The network map window.
#pragma once

namespace varnelux::app {
class TMainForm;
}

namespace varnelux {

// "Show network map" of the input and output tabs.
void ShowNetworkMapWindow(app::TMainForm& form);

} // namespace varnelux
