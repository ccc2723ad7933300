# Sanitizers are a switch on the whole build so every library and test runs under them.
if(ROZIZ_SANITIZE)
  set(_roziz_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_roziz_san})
  add_link_options(${_roziz_san})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
