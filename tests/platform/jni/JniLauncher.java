import java.io.File;
import java.lang.reflect.InvocationTargetException;
import java.net.URL;
import java.net.URLClassLoader;

// Runs the app's classes the way a device does: from a class loader of their own, which the
// system class loader (all that a thread started in C++ sees) does not know.
// Arguments: the app's classes folder, the library, then either
//   checks ARGS...     runs JniHarness.main(library, ARGS...) from the app's loader
//   refused TEXT       expects loading the library to fail with TEXT in the message
public class JniLauncher {
    public static void main(String[] args) throws Exception {
        URL classes = new File(args[0]).toURI().toURL();
        try (URLClassLoader app = new URLClassLoader(new URL[] {classes}, JniLauncher.class.getClassLoader())) {
            String library = args[1];
            if (args[2].equals("checks")) {
                String[] harnessArgs = new String[args.length - 2];
                harnessArgs[0] = library;
                System.arraycopy(args, 3, harnessArgs, 1, args.length - 3);
                app.loadClass("JniHarness").getMethod("main", String[].class).invoke(null, (Object) harnessArgs);
                return;
            }
            expectRefused(app, library, args[3]);
        }
    }

    private static void expectRefused(ClassLoader app, String library, String expected) throws Exception {
        try {
            app.loadClass("probe.LibraryLoad").getMethod("load", String.class).invoke(null, library);
        } catch (InvocationTargetException thrown) {
            Throwable cause = thrown.getCause();
            if (cause instanceof UnsatisfiedLinkError && cause.getMessage().contains(expected)) {
                System.out.println("JNI load refused as expected: all checks passed");
                return;
            }
            System.err.println("FAILED: loading failed, but not with \"" + expected + "\": " + cause);
            System.exit(1);
        }
        System.err.println("FAILED: the library loaded although " + expected);
        System.exit(1);
    }
}
