// Route operations and the neighbour search of the modem engine.
#include <cmath>
#include <string>

#include "base/trim.h"
#include "modem/address_list.h"
#include "modem/modem_engine.h"

namespace voz {
namespace {

constexpr std::uint32_t NextStepMs = 100;
constexpr std::uint32_t ChannelOpenedMs = 500;
// The wait for a path answer: a base plus the time each address adds on the air.
constexpr std::uint32_t PathWaitMs = 3000;
constexpr std::uint32_t PathWaitPerAddressMs = 700;

constexpr std::string_view SearchEndText = "поиск окончен";
constexpr std::string_view PathSetText = "Установка пути выполнена";

}  // namespace

void ModemEngine::addRetry() {
    // Saturates: a long search must not wrap its budget to nothing.
    if (RetriesLeft < UINT8_MAX) ++RetriesLeft;
}

void ModemEngine::routeStep() {
    switch (OpCode) {
        case OpSearchMode:
            send(modem::searchModeRequest(), false);
            status("Переход в режим поиска");
            break;
        case OpSetPath:
            sendPathRequest(path_);
            break;
        case OpOpenChannel:
            send(modem::openChannelRequest(route_), false);
            break;
        case OpProbe:
            probeStep();
            break;
        default:
            break;
    }
}

void ModemEngine::routeAnswer() {
    switch (OpCode) {
        case OpSearchMode:
            OpCode = OpProbe;
            StepPending = true;
            SearchLevel = 0;
            RetriesLeft = 0;
            SearchAddr = searchFrom_;
            restartTimer1(NextStepMs);
            break;
        case OpSetPath: {
            Timer1.setEnabled(false);
            OpCode = OpIdle;
            restartTimer1(NextStepMs);
            ModemResult r;
            r.text = std::string(PathSetText);
            finish(std::move(r));
            break;
        }
        case OpOpenChannel: {
            RemoteMode = 1;
            OpCode = OpIdle;
            restartTimer1(ChannelOpenedMs);
            ModemResult r;
            r.text = "OK";
            finish(std::move(r));
            break;
        }
        case OpProbe: {
            // A neighbour answered: list the path with its answer time; the next tick probes on.
            Timer1.setEnabled(false);
            status(std::string(PathSetText));
            const auto elapsed = static_cast<double>(loop_.clock().nowMs() - OpStart);
            found_.push_back({probedPath_, std::to_string(std::llround(elapsed)), "?"});
            foundPathsChanged();
            restartTimer1(NextStepMs);
            break;
        }
        default:
            break;
    }
}

void ModemEngine::sendPathRequest(const Bytes& addresses) {
    Timer1.setInterval(static_cast<std::uint32_t>(addresses.size()) * PathWaitPerAddressMs +
                       PathWaitMs);
    send(modem::setPathRequest(addresses), false);
}

Bytes ModemEngine::probeRoute() const {
    Bytes route(1, static_cast<char>(own_));
    if (SearchLevel > 0) route += ParseAddressList(trimBlanks(found_[SearchLevel - 1].path) + " ");
    return route;
}

void ModemEngine::endSearch() {
    OpCode = OpIdle;
    // The next tick closes the port; left waiting, it would repeat the last probe.
    StepPending = true;
    Timer1.setInterval(NextStepMs);
    ModemResult r;
    r.text = std::string(SearchEndText);
    finish(std::move(r));
}

void ModemEngine::probeStep() {
    const auto level = [this] { return static_cast<std::size_t>(SearchLevel); };
    if (found_.size() < level()) {
        endSearch();
        return;
    }
    OpStart = loop_.clock().nowMs();
    const auto nextAddress = [&] {
        if (SearchAddr >= searchTo_) {
            SearchAddr = searchFrom_;
            ++SearchLevel;
        } else {
            ++SearchAddr;
        }
    };
    // Never probe the own address or one already on the path.
    for (Bytes route = probeRoute(); route.find(static_cast<char>(SearchAddr)) != Bytes::npos;
         route = probeRoute()) {
        nextAddress();
        if (found_.size() < level()) {
            endSearch();
            return;
        }
    }
    const std::string address = std::to_string(SearchAddr) + " ";
    probedPath_ = SearchLevel == 0 ? address : trimBlanks(found_[level() - 1].path) + " " + address;
    status("Проверяем путь:" + std::to_string(own_) + " " + probedPath_);
    addRetry();
    sendPathRequest(probeRoute() + static_cast<char>(SearchAddr));
    nextAddress();
}

}  // namespace voz
