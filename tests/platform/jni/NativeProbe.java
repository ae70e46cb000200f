package probe;

// Test-only natives that look at the bridge from the C++ side.
public class NativeProbe {
    public static native String deviceFacts();               // "uuid|os version" read on this thread
    public static native String deviceFactsFromNativeThread(); // the same, read on a thread started in C++
    public static native void installRecordingDelegate();    // a delegate that records what reaches it
    public static native int runMainLoop();                  // runs the work queued for the main loop
    public static native String delegateCalls();             // what the delegate received, one call a line
    public static native boolean delegateRanOnMainLoopThread();
    public static native String pluginOperations();          // runs every plug-in operation of the OS bridge; its trace
    public static native String countryCode();               // the OS bridge's country code
    public static native int callMissingPlugin();            // 1 when a plug-in without a Java class answers nothing
    public static native String writablePath();              // the engine's writable folder
    public static native boolean assetFound(String name);    // whether the engine finds that asset
    public static native byte[] utf8Of(String text);         // the text as the bridge hands it to the game
    public static native String textOf(byte[] utf8);         // the game's text as the bridge hands it to Java
    // Whether a thread started in C++ finds the class through the system loader alone.
    public static native boolean nativeThreadFindsWithoutKeptLoader(String classPath);
}
