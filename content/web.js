{
  "site": "",
  "facebook": "",
  "twitter": ""
}
