package probe;

// Loads the library from the app's class loader, as an app's own class does.
public class LibraryLoad {
    public static void load(String path) {
        System.load(path);
    }
}
