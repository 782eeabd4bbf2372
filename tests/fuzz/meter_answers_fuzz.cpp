// Any received bytes: the СЭТ-4ТМ and ПСЧ answer recognition and the simulated meters' request
// reading never crash; what they accept is a valid frame of the input.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/checksums.h"
#include "devices/psc_requests.h"
#include "devices/set4tm_requests.h"
#include "sim/psc_meter.h"
#include "sim/set4tm_meter.h"

namespace {

// Aborting turns any broken expectation into a crash, which is what the fuzzer reports as a
// finding.
void require(bool condition) {
    if (!condition) std::abort();
}

void set4tmAnswers(std::string_view head, std::string_view input) {
    using namespace voz::set4tm;
    // The 4-byte head sets up the recogniser: bit 0 of byte 0 picks the mode, bit 1 becomes the
    // last option, bytes 1 and 2 form the request, and byte 3 is the expected answer length.
    const std::uint8_t mode = head[0] & 1;
    const voz::Bytes request{head[1], head[2]};
    // Casting through uint8_t keeps a head byte above 127 at 128..255, where a plain char would
    // sign-extend into a huge size.
    const std::size_t answerLength = static_cast<std::uint8_t>(head[3]);
    voz::Bytes buffer(input);
    const auto found = RecogniseAnswer(buffer, {request, answerLength, mode, (head[0] & 2) != 0});
    // What is kept is always the input's tail.
    require(input.ends_with(buffer));
    if (!found) return;
    // For example, answerLength 5 must give a frame of 4 bytes plus the mode's check size.
    require(found->frameSize == answerLength - 1 + CheckSize(mode));
    require(buffer.size() >= found->frameSize && buffer[0] == request[0]);
    require(CheckValid(buffer, answerLength, mode));
    const voz::Bytes data = AnswerData(buffer.substr(0, found->frameSize), mode);
    // Round trip: the data taken from the accepted frame, framed again under the request's first
    // byte, must reproduce exactly the bytes that were accepted.
    require(Frame(request[0], data, mode) == buffer.substr(0, found->frameSize));
}

void pscAnswers(std::string_view head, std::string_view input) {
    // The multiply happens in unsigned arithmetic, so head byte 0xFF gives net 1020 and every
    // value fits the 16 bits.
    const auto net = static_cast<std::uint16_t>(static_cast<std::uint8_t>(head[1]) * 4u);
    const auto data = voz::psc::FindAnswer(input, net);
    if (!data) return;
    // Accepted data must hold no carriage return and must appear verbatim somewhere in the input.
    require(data->find('\r') == std::string::npos);
    require(input.find(*data) != std::string_view::npos);
    (void)voz::psc::AnswerResult(*data);
}

// Both simulated meters get default settings.
void meters(std::string_view input) {
    voz::sim::Set4tmMeter set4tm({});
    voz::sim::PscMeter psc({});
    for (voz::sim::MeterBehaviour* meter : {static_cast<voz::sim::MeterBehaviour*>(&set4tm),
                                            static_cast<voz::sim::MeterBehaviour*>(&psc)}) {
        // Each meter gets its own copy of the input, so one meter's parsing cannot change what the
        // other sees.
        voz::Bytes line(input);
        while (auto request = meter->takeRequest(line)) {
            require(input.find(*request) != std::string_view::npos);
            if (auto answer = meter->answer(*request)) require(!answer->empty());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    // Inputs shorter than the head are skipped.
    if (all.size() < 4) return 0;
    const std::string_view head = all.substr(0, 4);
    const std::string_view input = all.substr(4);
    set4tmAnswers(head, input);
    pscAnswers(head, input);
    meters(input);
    return 0;
}
