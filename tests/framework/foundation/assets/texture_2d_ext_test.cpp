/*
 * Covers textures that come from a URL, a file or a renderer, and the sprites made from them.
 * Downloads run against CannedServer, a tiny HTTP server on its own thread, while the test steps
 * frames until the task is done. File tests use a data directory inside the fixture's content
 * folder. Sample() supplies the small picture that is encoded, written and compared.
 */
#include "framework/foundation/assets/texture_2d_ext.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/device/data_directory.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "framework/framework_test.h"

namespace orvix {
namespace {

using namespace std::chrono_literals;

// Answers every connection on a loopback port with one fixed response, until destroyed.
class CannedServer {
 public:
  explicit CannedServer(std::string response) : response_(std::move(response)) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the address leaves the port at 0, so the system picks a free one at bind.
    // getsockname then reads back which port it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    ::listen(socket_, 4);
    // The thread starts last, when the socket is listening and the members it uses are set. A
    // client may connect as soon as the constructor returns.
    thread_ = std::thread([this] { Serve(); });
  }
  // Shutting the socket down wakes the thread from a blocked accept, which then fails and ends the
  // loop. Joining without that would wait forever, and destroying a thread that was not joined
  // would end the program.
  ~CannedServer() {
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  // Serves one client at a time. MSG_NOSIGNAL keeps a client that has already hung up from killing
  // the process with SIGPIPE.
  void Serve() {
    for (;;) {
      int client = ::accept(socket_, nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096];
      std::string request;
      // A request may arrive in several pieces, so reading goes on to the blank line that ends the
      // headers. Closing with unread data could reset the connection before the client has the
      // answer.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      ::send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  std::string response_;
  int socket_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// The length is taken from the body, for example 4 for "gone", so a body may hold any bytes, zeros
// included.
std::string HttpAnswer(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
         body;
}

class Texture2DExtTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    dataDir_ = contentDir_ / "data";
    engine::SetDataDirectory(dataDir_);
  }
  void TearDown() override {
    // The global data directory is cleared before the base fixture cleans up, so it does not carry
    // over into the next test.
    engine::SetDataDirectory({});
    FrameworkTest::TearDown();
  }

  // Frames until the task is done; real time passes, since the answer comes from another thread.
  template <typename T>
  void RunUntilDone(const engine::Task<T>& task) {
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
      Frame();
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(task.IsDone());
  }

  static engine::Bitmap Sample() {
    // One corner pixel differs in colour and alpha, and the sides are unequal. Swapped axes,
    // flipped rows or lost alpha would therefore change the pixels.
    engine::Bitmap image = engine::Bitmap::Filled(3, 2, {10, 20, 30, 255});
    image.SetPixel(2, 1, {200, 100, 50, 128});
    return image;
  }

  std::filesystem::path dataDir_;
};

TEST_F(Texture2DExtTest, DownloadsAPicture) {
  std::vector<std::uint8_t> png = engine::EncodePng(Sample());
  // Building the string from a range keeps the zero bytes of the PNG, which a C string would cut
  // off.
  CannedServer server(HttpAnswer("200 OK", std::string(png.begin(), png.end())));
  auto task = Texture2DExt::CreateFromURL(server.Url("/icon.png"));
  RunUntilDone(task);
  std::shared_ptr<engine::Bitmap> texture = task.GetResult();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->pixels, Sample().pixels);
}

TEST_F(Texture2DExtTest, FailedDownloadsGiveNoneAndBrokenPicturesAnError) {
  CannedServer missing(HttpAnswer("404 Not Found", "gone"));
  auto notFound = Texture2DExt::CreateFromURL(missing.Url("/icon.png"));
  RunUntilDone(notFound);
  EXPECT_EQ(notFound.GetResult(), nullptr);

  // The port is taken from a server that is destroyed at the end of the block, so nothing is
  // listening there when the download starts.
  int port = 0;
  {
    CannedServer closed(HttpAnswer("200 OK", ""));
    port = std::stoi(closed.Url("").substr(std::string("http://127.0.0.1:").size()));
  }
  auto unreachable = Texture2DExt::CreateFromURL("http://127.0.0.1:" + std::to_string(port) + "/icon.png");
  RunUntilDone(unreachable);
  EXPECT_EQ(unreachable.GetResult(), nullptr);

  // The download itself succeeds here, so the failure lies in decoding and is thrown from
  // GetResult instead of giving null.
  CannedServer broken(HttpAnswer("200 OK", "not a picture"));
  auto garbage = Texture2DExt::CreateFromURL(broken.Url("/icon.png"));
  RunUntilDone(garbage);
  EXPECT_THROW(garbage.GetResult(), std::runtime_error);
}

TEST_F(Texture2DExtTest, FilesLieInsideTheDataFolderWithOneSeparator) {
  // The leading slash must not make the path absolute. Joining it with the filesystem path
  // operator would drop the data folder and write to the root.
  Texture2DExt::WriteToFile(Sample(), "/covers/game.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(dataDir_ / "covers" / "game.png"));
  Texture2DExt::WriteToFile(Sample(), "bare.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(dataDir_ / "bare.png"));
  // Folders that do not exist yet are created on the way.
  Texture2DExt::WriteToFile(Sample(), "deep/er/pic.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(dataDir_ / "deep" / "er" / "pic.png"));

  EXPECT_EQ(Texture2DExt::CreateFromFile("covers/game.png").pixels, Sample().pixels);
  EXPECT_EQ(Texture2DExt::CreateFromFile("/bare.png").pixels, Sample().pixels);
  // A missing local file throws, unlike a failed download, which gives null.
  EXPECT_THROW(Texture2DExt::CreateFromFile("absent.png"), std::filesystem::filesystem_error);
}

TEST_F(Texture2DExtTest, SpritesCoverTheWholeTextureAroundItsCentre) {
  auto texture = std::make_shared<engine::Bitmap>(engine::Bitmap::Filled(256, 128, {0, 0, 0, 255}));
  TextureSprite sprite = Texture2DExt::CreateSprite(texture);
  // The rectangle is in pixels as x, y, width and height, while the pivot is a fraction of the
  // size.
  EXPECT_EQ(sprite.rect, glm::vec4(0, 0, 256, 128));
  EXPECT_EQ(sprite.pivot, glm::vec2(0.5f, 0.5f));
  EXPECT_EQ(sprite.texture, texture);
}

TEST_F(Texture2DExtTest, RenderTargetsCopyIntoTextures) {
  // The window is declared before the renderer, so it is also destroyed after it.
  auto window = engine::Window::Open({.size = {40, 30}, .offscreen = true, .vsync = false});
  engine::Renderer renderer;
  engine::Frame frame;
  frame.viewportSize = {40, 30};
  frame.canvas.Reset({40, 30});
  // Nothing is drawn on the canvas, so the clear colour alone fills the picture: full red at half
  // alpha.
  frame.clearColor = {1, 0, 0, 0.5f};
  renderer.Render(frame);
  engine::Bitmap texture = Texture2DExt::ToTexture(renderer);
  EXPECT_EQ(texture.width, 40);
  EXPECT_EQ(texture.height, 30);
  EXPECT_EQ(texture.Pixel(5, 5).r, 255);
  EXPECT_LT(texture.Pixel(5, 5).a, 255);
  // The format without alpha reads back as opaque, although the same pixel was partly transparent
  // in the default format.
  EXPECT_EQ(Texture2DExt::ToTexture(renderer, Texture2DExt::TextureFormat::Rgb24).Pixel(5, 5).a, 255);
}

}  // namespace
}  // namespace orvix
