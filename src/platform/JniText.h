#pragma once
// Text between Java and the game. Java strings are UTF-16; the game's texts are standard UTF-8.
// The VM's own "UTF" functions use modified UTF-8 (characters beyond the basic plane as two
// three-byte halves, NUL as two bytes), so every string crosses through these two instead.

#include <jni.h>

#include <string>

namespace Kelo {

std::string utf8FromJava(JNIEnv* env, jstring text);        // "" for null; a lone surrogate becomes U+FFFD
jstring javaFromUtf8(JNIEnv* env, const std::string& text); // a new local reference; bad bytes become U+FFFD

} // namespace Kelo
