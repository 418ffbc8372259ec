//# allFunctionsCalledOnLoad
// (Put before the program's glue: the browser compiles every function of it as the file
// comes, off the page's main thread, rather than each on its first call during the start.)
