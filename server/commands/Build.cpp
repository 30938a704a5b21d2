#include "server/frame/Commands.h"

namespace server {

Commands BuildCommands() {
    return {}; // TODO(town)
}

} // namespace server
