# Writes the page's service worker (cmake -P, after each link of the page): its cache is named
# after a hash of the page's files, so that every build that changes them gets a cache of its own.
# In: PAGE (the page's folder), TEMPLATE (service-worker.js.in).
set(files index.html manifest.webmanifest icon-192.png icon-512.png lifespan.js lifespan.wasm lifespan.data)
set(hashes "")
set(LIFESPAN_PAGE_FILES "\"./\"")
foreach(file IN LISTS files)
  file(SHA256 ${PAGE}/${file} hash)
  string(APPEND hashes ${hash})
  string(APPEND LIFESPAN_PAGE_FILES ", \"${file}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 LIFESPAN_PAGE_VERSION)
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
