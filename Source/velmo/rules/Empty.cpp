namespace brisq {}
