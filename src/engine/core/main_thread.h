#pragma once

#include <functional>

namespace engine {

// Work handed to the main thread from any thread; the frame loop runs it once a frame, first in, first out.
void PostToMainThread(std::function<void()> work);
void RunPostedWork();
// Drops what is waiting, for a fresh start between runs.
void DiscardPostedWork();
// True on the thread that started the program, the one the frame loop runs on.
bool IsMainThread();

}  // namespace engine
