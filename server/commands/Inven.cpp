#include "server/frame/Commands.h"

namespace server {

Commands InvenCommands() {
    return {}; // TODO(town)
}

} // namespace server
