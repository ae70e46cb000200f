// Placeholder translation unit until the runner and the desktop player land.
