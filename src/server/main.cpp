/*
 * Runs the server process: reads the command line into ServerOptions, builds the GameServer, binds
 * its port and serves until it is stopped. The signals are blocked before Serve, so threads
 * started from then on inherit the mask and only the waiting thread takes them. The exit status is
 * 0 after a good run and 1 when binding, serving or the database fails.
 */
#include <CLI/CLI.hpp>

#include <cctype>
#include <csignal>
#include <iostream>
#include <thread>

#include "server/database.h"
#include "server/game_server.h"

namespace {

// Each option writes straight into the local options, so one that is not given keeps its
// ServerOptions default. The cli must not parse again after the return, since it is bound to that
// local.
server::ServerOptions ParseOptions(CLI::App& cli, int argc, char** argv) {
  server::ServerOptions options;
  cli.add_option("--host", options.host, "Address to listen on (loopback unless told otherwise)");
  cli.add_option("--port", options.port, "Port to listen on; 0 takes a free one");
  cli.add_option("--port-file", options.portFile, "Writes the port in use to this file");
  cli.add_option("--data", options.dataFile, "The server's data file");
  cli.add_option("--outbox", options.outbox, "Folder the server's mails are written to");
  cli.add_option("--remote-config", options.remoteConfigFile, "JSON file of the remote configuration values");
  cli.add_option("--public-url", options.publicUrl, "Start of the server's own links");
  cli.add_flag("--test-clock", options.testClock, "Lets requests set the server's clock (tests only)");
  cli.add_flag("--light-password-hashing", options.lightPasswordHashing,
               "Hashes passwords at the lowest cost allowed (tests only)");
  cli.add_option("--local-country", options.localCountry,
                 "Country code given to callers on loopback and private addresses")
      ->check([](const std::string& code) {
        // A check returns an empty text to accept and a message to refuse: "US" passes, "us" and
        // "USA" do not.
        bool letters = code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                       std::isupper(static_cast<unsigned char>(code[1]));
        return letters ? std::string() : std::string("two capital letters, such as US");
      });
  cli.parse(argc, argv);
  return options;
}

// Stops the server on SIGINT or SIGTERM, from a thread of its own rather than inside a signal handler.
std::jthread StopOnSignal(server::GameServer& gameServer) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // sigwait needs the signals blocked, and without this their default action would end the
  // process. The new thread inherits the mask.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return std::jthread([&gameServer, signals] {
    int received = 0;
    sigwait(&signals, &received);
    gameServer.Stop();
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("The Tile Basket game server: accounts, saves, leaderboards and the game's other online services");
  server::ServerOptions options;
  try {
    options = ParseOptions(cli, argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here too, as a ParseError whose exit status is 0.
    return cli.exit(error);
  }
  try {
    server::GameServer gameServer(options);
    // Declared after gameServer, so it is joined before the server it refers to is destroyed.
    std::jthread signalThread = StopOnSignal(gameServer);
    int port = gameServer.Bind();
    if (port < 0) {
      std::cerr << "tilebasket-server: cannot listen on " << options.host << ":" << options.port << "\n";
      return 1;
    }
    // Prints the port Bind returned, because the option may have been 0.
    std::cerr << "tilebasket-server: listening on http://" << options.host << ":" << port << "\n";
    bool served = gameServer.Serve();
    // The signal thread still waits when the server ended by itself; wake it.
    if (signalThread.joinable()) pthread_kill(signalThread.native_handle(), SIGTERM);
    return served ? 0 : 1;
  } catch (const server::DatabaseError& error) {
    std::cerr << "tilebasket-server: " << error.what() << "\n";
    return 1;
  }
}
