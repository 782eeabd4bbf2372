/*
 * Holds the helpers shared by the concentrator commands. fail prints a reason to stderr and throws
 * CLI::RuntimeError carrying the exit code. The model names and transit channel codes are kept as
 * lookup tables. One function registers all connection options. ConcentratorSession opens the
 * serial port, creates the device for the chosen model on its event loop, applies the options, and
 * prints progress to stderr. The device must be released before the port closes.
 */
#include "cli/concentrator_cli.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "config/fe_stream.h"

namespace voz::cli {

using zereda::Model;

namespace {

// Only the repeat mode gets a prefix; the other modes print the text as it is. The final return
// covers values outside the enum.
const char* modeName(TDeviceDetailMode mode) {
    switch (mode) {
        case TDeviceDetailMode::dmStart:
            return "";
        case TDeviceDetailMode::dmRepeat:
            return "повтор: ";
        case TDeviceDetailMode::dmDoneOK:
            return "";
        case TDeviceDetailMode::dmDoneFail:
            return "";
    }
    return "";
}

}  // namespace

void fail(const std::string& reason, int code) {
    std::cerr << reason << '\n';
    // Throwing ends the command through CLI11 with this exit code, and sessions on the stack are
    // destroyed on the way out, which closes the port.
    throw CLI::RuntimeError(code);
}

void failResult(const TResultCode& r) {
    fail(std::to_string(r.Code) + " " + r.Text);
}

// These are the --model names. With CLI::ignore_case, "4410.2rc" is accepted as well.
const std::map<std::string, Model> Models{{"4410.2", Model::Zereda44102},
                                          {"4410.2RC", Model::Zereda44102RC}};

const std::map<std::string, std::uint8_t>& TransitChannelCodes() {
    // The table is built on the first call and shared afterwards. Its keys are the same five names
    // that --channel accepts.
    static const std::map<std::string, std::uint8_t> codes{
        {"0", 0}, {"1", 1}, {"2", 2}, {"main", 7}, {"aux", 6}};
    return codes;
}

void addModelOption(CLI::App& cmd, Model& model) {
    cmd.add_option("--model", model, "concentrator model")
        ->transform(CLI::CheckedTransformer(Models, CLI::ignore_case))
        ->default_str("4410.2RC");
}

void addConnectionOptions(CLI::App& cmd, ConnectionOptions& o) {
    cmd.add_option("-p,--port", o.port, "serial port")->required();
    cmd.add_option("-b,--baud", o.baud, "line speed (bit/s)")->capture_default_str();
    addModelOption(cmd, o.model);
    cmd.add_option("--id", o.id, "device id (255: any)")
        ->capture_default_str()
        ->check(CLI::Range(0u, 255u));
    cmd.add_option("--sender", o.sender, "sender id")
        ->capture_default_str()
        ->check(CLI::Range(0u, 255u));
    cmd.add_option("--framing", o.framing, "ascii or bin")
        ->capture_default_str()
        ->check(CLI::IsMember({"ascii", "bin"}));
    cmd.add_option("--password", o.password, "password sent before protected commands");
    cmd.add_option("--timeout", o.timeoutMs, "time-out of one attempt in ms")
        ->check(CLI::Range(1u, 3600000u));
    cmd.add_option("--attempts", o.attempts, "attempts per request")->check(CLI::Range(1u, 255u));
}

ConcentratorSession::ConcentratorSession(const ConnectionOptions& o) {
    port_.Settings().setPortName(o.port);
    port_.Settings().setBaudRate(o.baud);
    // The port is opened before the device is created, so an unusable port fails with exit 1
    // before anything else.
    if (!port_.Open()) fail(o.port + ": cannot open the port: " + port_.LastError().text);
    device_ = CreateZereda(o.model, loop_);
    device_->DeviceId = static_cast<std::uint8_t>(o.id);
    device_->SenderId = static_cast<std::uint8_t>(o.sender);
    device_->ByteFraming = o.framing == "bin";
    // The password is cut to zereda::PasswordLength characters.
    device_->Password = o.password.substr(0, zereda::PasswordLength);
    // Timeout and attempts are applied only when given, so otherwise the device keeps its own
    // defaults.
    if (o.timeoutMs) device_->TimeOutMs = *o.timeoutMs;
    if (o.attempts) device_->Transactions = static_cast<std::uint8_t>(*o.attempts);
    // Empty texts are skipped. Repeats are followed by the attempt number.
    device_->OnDetailedInfo = [](TCustomDevice&, TDeviceDetailMode mode, const std::string& text,
                                 int tryNumber) {
        if (text.empty()) return;
        std::cerr << modeName(mode) << text;
        if (mode == TDeviceDetailMode::dmRepeat) std::cerr << " (" << tryNumber << ")";
        std::cerr << '\n';
    };
    device_->setPort(&port_);
}

ConcentratorSession::~ConcentratorSession() {
    // The device is released first because it holds a pointer to port_, which was set by setPort.
    device_.reset();
    port_.Close();
}

TZereda44102RC& ConcentratorSession::rc() {
    auto* rc = dynamic_cast<TZereda44102RC*>(device_.get());
    // Commands that need 4410.2RC-only members exit with ExitBadInput under any other model.
    if (rc == nullptr) fail("this command needs the model 4410.2RC", ExitBadInput);
    return *rc;
}

void ConcentratorSession::check() {
    const TResultCode r = device_->Result();
    if (!r.ok()) failResult(r);
}

Bytes readFileOrFail(const std::string& path) {
    Bytes data;
    std::string error;
    if (!ReadWholeFile(path, data, error)) fail(path + ": " + error);
    return data;
}

void writeFileOrFail(const std::string& path, const Bytes& data) {
    std::string error;
    if (!WriteFileAtomically(path, data, error)) fail(path + ": " + error);
}

}  // namespace voz::cli
