package probe;

// Test-only natives that look at the bridge from the C++ side.
public class NativeProbe {
    public static native String deviceFacts();               // "uuid|os version" read on this thread
    public static native String deviceFactsFromNativeThread(); // the same, read on a thread started in C++
    public static native void installRecordingDelegate();    // a delegate that records what reaches it
    public static native int runMainLoop();                  // runs the work queued for the main loop
    public static native String delegateCalls();             // what the delegate received, one call a line
    public static native boolean delegateRanOnMainLoopThread();
}
